# kestrune_manual_page(PROGRAM): PROGRAM.1.gz, made by help2man from what the
# program answers to --help and --version, with the NAME line and the sections of
# PROGRAM.h2m, installed as a section 1 manual page. The program runs with no
# display: its --help must not need one.
find_program(HELP2MAN help2man REQUIRED)

function(kestrune_manual_page program)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${program}.1)
  set(additions ${CMAKE_CURRENT_SOURCE_DIR}/${program}.h2m)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${HELP2MAN} --no-info --section=1 --include=${additions} --output=${page}
            $<TARGET_FILE:${program}>
    COMMAND gzip -9nf ${page}
    DEPENDS ${program} ${additions}
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  add_custom_target(${program}_manual_page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
