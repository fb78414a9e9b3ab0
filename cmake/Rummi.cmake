# Helpers that let each folder's sources join their library by glob, so new files
# need no CMake edits. Patterns are relative to the folder passed as BASE.

set(RUMMI_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/rummi_empty.cpp)
file(WRITE ${RUMMI_EMPTY_SOURCE} "// Placeholder for a library that has no sources yet.\n")

# rummi_glob(OUT BASE dir PATTERNS p... [EXCLUDE regex...])
function(rummi_glob out)
  cmake_parse_arguments(G "" "BASE" "PATTERNS;EXCLUDE" ${ARGN})
  set(globs)
  foreach(p IN LISTS G_PATTERNS)
    list(APPEND globs ${G_BASE}/${p})
  endforeach()
  file(GLOB files CONFIGURE_DEPENDS ${globs})
  foreach(rx IN LISTS G_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${rx}")
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# rummi_library(name PATTERNS ... [EXCLUDE ...] [LINK ...])
function(rummi_library name)
  cmake_parse_arguments(L "" "" "PATTERNS;EXCLUDE;LINK" ${ARGN})
  rummi_glob(sources BASE ${PROJECT_SOURCE_DIR}/src PATTERNS ${L_PATTERNS} EXCLUDE ${L_EXCLUDE})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    set(sources ${RUMMI_EMPTY_SOURCE})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_LINK})
  # Used by tests and tools that look for data files next to the build.
  target_compile_definitions(${name} PRIVATE RUMMI_ASSET_DIR="${RUMMI_ASSET_DIR}")
  set_property(GLOBAL APPEND PROPERTY RUMMI_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY RUMMI_PATTERNS_${name} "${L_PATTERNS}")
  set_property(GLOBAL PROPERTY RUMMI_EXCLUDE_${name} "${L_EXCLUDE}")
endfunction()

# rummi_embed(target file symbol): a library holding the bytes of FILE as
# `extern const std::string_view vuzadureza::embedded::SYMBOL`, regenerated when the file changes.
function(rummi_embed target file symbol)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYMBOL=${symbol} -P ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
    COMMENT "Embedding ${file}")
  add_library(${target} STATIC ${out})
endfunction()
