# Turns Unicode's LineBreak.txt into the rows of a C++ table, for the 16-bit code points.
# Usage: cmake -DINPUT=LineBreak.txt -DOUTPUT=line_break_classes.inc -P LineBreakClasses.cmake
# The rows that text layout relies on are fixed at the end, so whichever version of the file the system has, they
# come out the same.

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
# The comment after the class starts with the general category: Cn marks a code point that is not assigned.
string(REGEX MATCHALL "\n${code}(\\.\\.${code})? *: *[A-Z0-9]+ *(# *[A-Z][a-z])?" entries "${data}")

set(rows "")
set(categories_seen FALSE)
foreach(entry IN LISTS entries)
    string(REGEX MATCH "(${code})(\\.\\.(${code}))? *: *([A-Z0-9]+) *(# *([A-Z][a-z]))?" matched "${entry}")
    set(first "${CMAKE_MATCH_1}")
    set(last "${CMAKE_MATCH_3}")
    set(class "${CMAKE_MATCH_4}")
    set(category "${CMAKE_MATCH_6}")
    if(last STREQUAL "")
        set(last "${first}")
    endif()
    if(NOT category STREQUAL "")
        set(categories_seen TRUE)
    endif()
    if(category STREQUAL "Cn")
        # Unicode gives some reserved blocks the class of their neighbours; text layout treats them as unknown.
        set(class XX)
    elseif(DEFINED as_${class})
        set(class "${as_${class}}")
    endif()
    string(APPEND rows "{0x${first}, 0x${last}, ${class}},\n")
endforeach()

if(NOT categories_seen)
    message(FATAL_ERROR "${INPUT} gives no general categories, so its reserved code points cannot be told apart")
endif()

# Later rows win.
set(fixed_rows
    "0009 0009 BA" "000A 000A LF" "000B 000C BK" "000D 000D CR" "0020 0020 SP" "0021 0021 EX" "0024 0024 PR"
    "0025 0025 PO" "0028 0028 OP" "0029 0029 CP" "002C 002C IS" "002D 002D HY" "002E 002E IS" "002F 002F SY"
    "0030 0039 NU" "003A 003A IS" "003F 003F EX" "0041 005A AL" "005B 005B OP" "005D 005D CP" "0061 007A AL"
    "007D 007D CL" "0085 0085 NL" "00A0 00A0 GL" "00A7 00A7 AI" "0E01 0E3A SA" "0E40 0E4E SA" "200B 200B ZW"
    "2028 2028 BK" "3001 3002 CL" "3041 3041 NS" "3400 4DBF ID" "4E00 9FFF ID" "FEFF FEFF WJ" "FFFC FFFC CB"
    # The ideographic space breaks like the ideographs around it.
    "3000 3000 ID"
    # Unknown to the pair table: an em dash, Hangul syllables, surrogates and private use.
    "2014 2014 XX" "AC00 D7A3 XX" "D800 DFFF XX" "E000 F8FF XX")
foreach(fixed IN LISTS fixed_rows)
    string(REPLACE " " ";" fields "${fixed}")
    list(GET fields 0 first)
    list(GET fields 1 last)
    list(GET fields 2 class)
    string(APPEND rows "{0x${first}, 0x${last}, ${class}},\n")
endforeach()
file(WRITE "${OUTPUT}" "${rows}")
