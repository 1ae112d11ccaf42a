# Copies the hand-written page beside the game's files and writes the downloads'
# sizes into index.html (page.js's progress bar needs them: a compressed
# response does not say how much it unpacks to).
# cmake -DSRC=platform/web/page -DOUT=build-web -P tools/web/page.cmake
cmake_minimum_required(VERSION 3.16)  # for @ to be plain text in the strings below
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/page_files.txt files REGEX "^[^#]")
set(sizes "")
foreach(f ${files})
  if(EXISTS ${SRC}/${f})
    if(NOT f STREQUAL "index.html")
      configure_file(${SRC}/${f} ${OUT}/${f} COPYONLY)
    endif()
  elseif(EXISTS ${OUT}/${f})
    file(SIZE ${OUT}/${f} size)
    list(APPEND sizes "${f}=${size}")
  else()
    message(FATAL_ERROR "the page's file ${f} is neither in ${SRC} nor built in ${OUT}")
  endif()
endforeach()
set(QM_SIZES "${sizes}")  # name=bytes;name=bytes
file(READ ${SRC}/index.html page)
string(REPLACE "@QM_SIZES@" "${QM_SIZES}" page "${page}")
# Written only when changed, so the .gz beside it is made again only then.
set(old "")
if(EXISTS ${OUT}/index.html)
  file(READ ${OUT}/index.html old)
endif()
if(NOT old STREQUAL page)
  file(WRITE ${OUT}/index.html "${page}")
endif()
