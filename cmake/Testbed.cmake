# quorvane_use_testbed(<target>)
# The target starts the testbed table as its own process: it finds QuorvaneTable.exe by the
# path from its own folder (TESTBED_EXE_RELATIVE, with Windows separators), and the table is
# built before it.
function(quorvane_use_testbed target)
  get_target_property(target_dir ${target} BINARY_DIR)
  file(RELATIVE_PATH testbed_exe_relative ${target_dir} ${CMAKE_BINARY_DIR}/testbed/QuorvaneTable.exe)
  string(REPLACE "/" "\\\\" testbed_exe_relative "${testbed_exe_relative}")
  target_compile_definitions(${target} PRIVATE TESTBED_EXE_RELATIVE="${testbed_exe_relative}")
  add_dependencies(${target} testbed)
endfunction()

# quorvane_use_assistant(<target>)
# The target runs Quorvane.exe as its own process: it finds the program's folder by the path
# from its own (ASSISTANT_DIR_RELATIVE, with Windows separators and a trailing one), and the
# program and its support library are built before it.
function(quorvane_use_assistant target)
  get_target_property(target_dir ${target} BINARY_DIR)
  file(RELATIVE_PATH assistant_dir_relative ${target_dir} ${CMAKE_BINARY_DIR}/app)
  string(REPLACE "/" "\\\\" assistant_dir_relative "${assistant_dir_relative}")
  target_compile_definitions(${target} PRIVATE ASSISTANT_DIR_RELATIVE="${assistant_dir_relative}\\\\")
  add_dependencies(${target} Quorvane)
endfunction()
