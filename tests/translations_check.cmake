# Brings a copy of each translations/*.ts up to date with the sources, as
# tools/dev translations would, and fails when that leaves a text
# untranslated (a new or changed tr() text) or a translation whose text the
# sources no longer have.
file(GLOB ts_files ${SOURCE_DIR}/translations/quillmark_*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no translations in ${SOURCE_DIR}/translations")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(ts IN LISTS ts_files)
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  execute_process(
    COMMAND ${LUPDATE} -locations none app viewer geometry scene points -ts ${WORK_DIR}/${name}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  file(STRINGS ${WORK_DIR}/${name} lines)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      string(APPEND faults "${name}: ${CMAKE_MATCH_1}: ${source}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "translations out of step with the sources (run tools/dev translations, then translate):\n${faults}")
endif()
message(STATUS "every text translated in ${ts_files}")
