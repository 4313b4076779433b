# Writes REPORT: one Markdown table of text and RAM (data + bss, bytes) of
# the framework, the arena, the mocks and the linked test program, with a
# column per preset of PRESETS. Each preset is configured into
# BINARY_DIR/<preset> (as its target test does) and its footprint target
# built; a preset whose tools are missing gets no column, and the report
# says so.
foreach(var SOURCE_DIR BINARY_DIR GENERATOR PRESETS REPORT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "FootprintTable: ${var} is not set")
  endif()
endforeach()

set(header "| part (text / RAM) |")
set(rule "|---|")
set(notes)
set(columns)
foreach(part framework arena mocks program)
  set(row_${part})
endforeach()
foreach(preset IN LISTS PRESETS)
  set(dir ${BINARY_DIR}/${preset})
  file(REMOVE ${dir}/footprint-summary.cmake)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DPRESET=${preset}
                          -DBINARY_DIR=${dir} -DGENERATOR=${GENERATOR} -DBUILD_TARGET=footprint
                          -P ${CMAKE_CURRENT_LIST_DIR}/RunTargetTests.cmake
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "FootprintTable: ${preset} failed\n${out}")
  endif()
  if(NOT EXISTS ${dir}/footprint-summary.cmake)
    string(STRIP "${out}" out)
    string(APPEND notes "${out}\n")
    continue()
  endif()
  include(${dir}/footprint-summary.cmake)
  string(APPEND header " ${preset} |")
  string(APPEND rule "---:|")
  foreach(part framework arena mocks program)
    string(APPEND row_${part} " ${footprint_${part}_text} / ${footprint_${part}_ram} |")
  endforeach()
endforeach()

set(table "${header}\n${rule}\n")
set(label_framework "framework (framework/)")
set(label_arena "arena (mocks/cmock*)")
set(label_mocks "mocks (MockLed, MockTimer)")
set(label_program "linked test program")
foreach(part framework arena mocks program)
  string(APPEND table "| ${label_${part}} |${row_${part}}\n")
endforeach()
file(WRITE ${REPORT} "Footprint in bytes per bare-metal target at -Os: text / RAM (data + bss)\n\n${table}${notes}")
