# The scoring rules of the five-dice game: pure C++, shared by the testbed and the
# strategy simulator.
add_library(gamerules STATIC ${CMAKE_CURRENT_LIST_DIR}/GameRules.cpp)
