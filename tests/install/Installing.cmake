# What the install tests share.
#
#     install_build(BUILD_FOLDER [DESTDIR DIR] [PREFIX DIR] [STRIP])
#         installs as `cmake --install` does, staged below DESTDIR and at PREFIX in place of the configured prefix
#     start_installed(PROGRAM DATA_FOLDER)
#         starts the game once with START, the first picture script, and fails unless it draws with that data

function(install_build build)
  cmake_parse_arguments(PARSE_ARGV 1 arg "STRIP" "DESTDIR;PREFIX" "")
  set(command "${CMAKE_COMMAND}" --install "${build}")
  if(arg_PREFIX)
    list(APPEND command --prefix "${arg_PREFIX}")
  endif()
  if(arg_STRIP)
    list(APPEND command --strip)
  endif()
  # Set even when empty, so that a DESTDIR of the caller's cannot send the files elsewhere.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${arg_DESTDIR}" ${command} OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(start_installed program data)
  execute_process(COMMAND "${START}" "${program}" "${data}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()
