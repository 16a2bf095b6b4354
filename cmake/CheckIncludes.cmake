# Every include points down or sideways, never up: run by ctest (the test
# include_floors) as
#   cmake -DSOURCE_DIR=<the tree> -P cmake/CheckIncludes.cmake
# A source's `#include "folder/…"` may name its own folder, a folder on a
# lower floor, or, on the rules' middle floor, a folder beside it. The rules
# (floors 0 to 3) include no Qt header. A new folder gets a row here.
#
# floor 0  world      the state, the ports, the shared rules
# floor 1  turns commands war people ending save   (sideways among them)
# floor 2  planner    lords that plan: the rules above played forward
# floor 3  game       the one entry for events, the record played again
# floor 4  platform   Qt Core: files, settings, where things are
# floor 5  ui         Qt Widgets: the windows and the view
# floor 6  app tools bench   the programs
cmake_minimum_required(VERSION 3.25)

set(floor_world 0)
foreach(folder turns commands war people ending save)
  set(floor_${folder} 1)
endforeach()
set(floor_planner 2)
set(floor_game 3)
set(floor_platform 4)
set(floor_ui 5)
foreach(folder app tools bench)
  set(floor_${folder} 6)
endforeach()
set(sideways_floors 1)
set(rule_floors 0 1 2 3)
# Edges beyond the floors: the benchmarks time the tests' own fakes.
set(also_bench support)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckIncludes.cmake needs -DSOURCE_DIR=<the source tree>")
endif()

set(folders world turns commands war people ending save planner game platform ui app tools bench)
set(broken "")
set(checked 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h
       ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
        if(floor_${folder} IN_LIST rule_floors)
          list(APPEND broken "${source}: the rules include no Qt, not <${CMAKE_MATCH_1}>")
        endif()
        continue()
      endif()
      if(NOT line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z_]+)/")
        continue()
      endif()
      set(target ${CMAKE_MATCH_1})
      if(target STREQUAL folder)
        continue()
      endif()
      if(folder STREQUAL "bench" AND target IN_LIST also_bench)
        continue()
      endif()
      if(NOT DEFINED floor_${target})
        list(APPEND broken "${source}: includes ${target}/, a folder without a floor")
      elseif(floor_${target} LESS floor_${folder})
        continue()
      elseif(floor_${target} EQUAL floor_${folder} AND floor_${folder} IN_LIST sideways_floors)
        continue()
      else()
        list(APPEND broken
             "${source}: ${folder}/ (floor ${floor_${folder}}) includes ${target}/ (floor ${floor_${target}})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " lines)
  message(FATAL_ERROR "Includes that point up:\n  ${lines}")
endif()
message(STATUS "include floors: ${checked} sources, every include points down or sideways")
