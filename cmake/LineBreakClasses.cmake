# Turns Unicode's LineBreak.txt into the rows of a C++ table, for the 16-bit code points.
# Usage: cmake -DINPUT=LineBreak.txt -DOUTPUT=line_break_classes.inc -P LineBreakClasses.cmake

# Classes that the pair table has no use for, and what stands in for them.
set(as_B2 XX)
set(as_H2 XX)
set(as_H3 XX)
set(as_SG XX)
set(as_CJ NS)
set(as_HL AL)
set(as_EB ID)
set(as_ZWJ CM)
# Added for Brahmic scripts after Unicode 15.0.
foreach(class AK AP AS VF VI)
    set(as_${class} AL)
endforeach()
set(as_HH BA)

file(READ "${INPUT}" data)
string(REPLACE ";" ":" data "${data}")
set(code "[0-9A-F][0-9A-F][0-9A-F][0-9A-F]")
string(REGEX MATCHALL "\n${code}(\\.\\.${code})? *: *[A-Z0-9]+" entries "${data}")

set(rows "")
foreach(entry IN LISTS entries)
    string(REGEX MATCH "(${code})(\\.\\.(${code}))? *: *([A-Z0-9]+)" matched "${entry}")
    set(first "${CMAKE_MATCH_1}")
    set(last "${CMAKE_MATCH_3}")
    set(class "${CMAKE_MATCH_4}")
    if(last STREQUAL "")
        set(last "${first}")
    endif()
    if(DEFINED as_${class})
        set(class "${as_${class}}")
    endif()
    string(APPEND rows "{0x${first}, 0x${last}, ${class}},\n")
endforeach()

# Later rows win. The ideographic space breaks like the ideographs around it.
string(APPEND rows "{0x3000, 0x3000, ID},\n")
file(WRITE "${OUTPUT}" "${rows}")
