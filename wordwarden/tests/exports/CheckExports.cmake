# Compares the symbols that libWordwarden.so exports with the list clients are built against.
# Usage: cmake -DNM=<nm> -DLIBRARY=<libWordwarden.so> -DEXPECTED=<Exports.txt> -P CheckExports.cmake
execute_process(COMMAND ${NM} -D -C --defined-only ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(exported "")
foreach(line IN LISTS lines)
    # "<address> <type> <name>": keep the name.
    if(line MATCHES "^[0-9a-fA-F]* [A-Za-z] (.+)$")
        list(APPEND exported "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(REMOVE_DUPLICATES exported)
list(SORT exported)

file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
list(SORT expected)

set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
    list(JOIN missing "\n  " missingText)
    list(JOIN extra "\n  " extraText)
    message(FATAL_ERROR "exports differ from ${EXPECTED}\nmissing:\n  ${missingText}\nextra:\n  ${extraText}")
endif()
