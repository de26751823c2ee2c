# Checks every include of src/, tools/ and bench/ against the layering table of the
# top README (section "Layering"). A row names one folder of src/ (a sub-folder of
# src/platform/ for the host layer), or `tools` or `bench`; the second column names
# what its files may include besides their own folder's headers: rows that stand
# above it in the table (and everything in their folders), <SDL> for SDL's headers,
# which no other row may include, and, for `tools` and `bench`, the tools' own
# folders of tools/.
#
# The table itself is checked first: a row that allows a row standing below it, or
# a name that is no row, would let an include run up the table unnoticed. Then each
# include is checked against its file's row. Fails with one line per broken rule,
# naming the row or the file, the include and the rule.
#
# Run as: cmake -DSOURCE_DIR=<repo> -P check_layering.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${SOURCE_DIR}/README.md readme)
set(inSection FALSE)
set(rows "")
set(broken "")
foreach(line IN LISTS readme)
  if(line MATCHES "^## ")
    if(line STREQUAL "## Layering")
      set(inSection TRUE)
    else()
      set(inSection FALSE)
    endif()
    continue()
  endif()
  if(NOT inSection OR NOT line MATCHES "^\\|([^|]*)\\|([^|]*)\\|$")
    continue()
  endif()
  set(namesCell "${CMAKE_MATCH_1}")
  set(allowedCell "${CMAKE_MATCH_2}")
  string(REGEX MATCHALL "`[^`]+`" names "${namesCell}")
  string(REGEX MATCHALL "`[^`]+`" allowed "${allowedCell}")
  list(TRANSFORM names REPLACE "`" "")
  list(TRANSFORM allowed REPLACE "`" "")
  list(LENGTH names nameCount)
  if(nameCount EQUAL 0)
    continue()
  endif()
  list(GET names 0 row)
  if(nameCount GREATER 1)
    list(APPEND broken "the row of `${row}` names more than one folder")
  endif()
  string(MAKE_C_IDENTIFIER "${row}" key)
  set(allowed_${key} "${allowed}")
  list(APPEND rows ${row})
endforeach()
if(NOT rows)
  message(FATAL_ERROR "README.md has no layering table (section \"## Layering\").")
endif()

# The table points down: each row allows only rows above it. The tools and the
# benchmarks may also include the tools' own folders (tools/lib, tools/art).
file(GLOB toolFolders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/tools ${SOURCE_DIR}/tools/*)
set(above "")
foreach(row IN LISTS rows)
  string(MAKE_C_IDENTIFIER "${row}" key)
  foreach(name IN LISTS allowed_${key})
    if(name STREQUAL "<SDL>" OR name IN_LIST above)
      continue()
    endif()
    if((row STREQUAL "tools" OR row STREQUAL "bench") AND name IN_LIST toolFolders
       AND IS_DIRECTORY ${SOURCE_DIR}/tools/${name})
      continue()
    endif()
    if(name IN_LIST rows)
      list(APPEND broken
           "the row of `${row}` allows `${name}`, which stands below it in the table")
    else()
      list(APPEND broken "the row of `${row}` allows `${name}`, which is no row of the table")
    endif()
  endforeach()
  list(APPEND above ${row})
endforeach()

# The row a path under src/ (or an include naming one) belongs to: its folder (the
# first part of the path, the first two for the platform's sub-folders); empty for a
# path of no folder.
function(RowOf path out)
  if(path MATCHES "^platform/([^/]+)/")
    set(${out} "platform/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
     ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.h
     ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
foreach(source IN LISTS sources)
  # The row that rules the file, and the folder that is its own.
  if(source MATCHES "^src/(.*)$")
    RowOf("${CMAKE_MATCH_1}" rule)
    set(own ${rule})
  elseif(source MATCHES "^tools/([^/]+)/")
    set(rule tools)
    set(own ${CMAKE_MATCH_1})
  else()
    set(rule bench)
    set(own bench)
  endif()
  string(MAKE_C_IDENTIFIER "${rule}" key)
  if(NOT DEFINED allowed_${key})
    list(APPEND broken "${source}: the layering table has no row for `${rule}`")
    continue()
  endif()
  set(allowed ${allowed_${key}})
  string(REPLACE ";" " " shown "${allowed}")

  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*<(SDL[^>]*)>")
      if(NOT "<SDL>" IN_LIST allowed)
        list(APPEND broken "${source} includes <${CMAKE_MATCH_1}>: only platform/sdl may include SDL")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(included ${CMAKE_MATCH_1})
    RowOf("${included}" target)
    if(target STREQUAL "" OR target STREQUAL own OR target IN_LIST allowed)
      continue()
    endif()
    list(APPEND broken "${source} includes \"${included}\": ${rule} may include only ${shown}")
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " report)
  message(FATAL_ERROR "The layering table of README.md is broken, or includes break it:\n  ${report}")
endif()
list(LENGTH sources count)
message(STATUS "Layering: the table points down, and the includes of ${count} files follow it.")
