quorvane_add_test(gamerules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameRulesTest.cpp LIBS gamerules)
