# Writes the shipped settings file from nlconfig.defaults: the first word, then the 256 slot
# values one a line with CR LF, as the settings dialog writes it.
# Arguments: -DDEFAULTS=<nlconfig.defaults> -DOUTPUT=<system/nlconfig.inf>
file(STRINGS "${DEFAULTS}" _lines)
foreach(i RANGE 255)
  set(_slot_${i} 0)
endforeach()
foreach(line IN LISTS _lines)
  if(line MATCHES "^([0-9]+)[ \t]+(-?[0-9]+)")
    set(_slot_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
set(_text "NIGHTLARK_CONFIG\r\n")
foreach(i RANGE 255)
  string(APPEND _text "${_slot_${i}}\r\n")
endforeach()
file(WRITE "${OUTPUT}" "${_text}")
