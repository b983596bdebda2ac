# The record of a toolchain file that a build tree keeps: the SHA-256 of its text without the lines that are a
# comment, blank lines and indentation, so that it changes only with what the file does. Included, it defines
# toolchain_digest(); run as `cmake -DFILE=<toolchain file> -P toolchain-digest.cmake`, it prints the record.

# VARIABLE gets the record of the toolchain file FILE.
function(toolchain_digest variable file)
  file(READ ${file} text)
  string(REGEX REPLACE "(^|\n)[ \t]+" "\\1" text "${text}")
  string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1" text "${text}")
  string(REGEX REPLACE "[ \t]+(\n|$)" "\\1" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
  string(SHA256 digest "${text}")
  set(${variable} ${digest} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  toolchain_digest(digest ${FILE})
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${digest})
endif()
