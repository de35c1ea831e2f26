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
