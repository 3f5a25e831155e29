// Gives an answer that a test can only have from this library.

extern "C" int ProbeAnswer();

extern "C" int ProbeAnswer()
{
    return 42;
}
