# Each floor of Classes/ is its own target with an include tree of its own,
# so that a lower floor including an upper one fails to compile.
#
# mj_expose(<target> <Name>=<dir> ...) makes each <dir> visible to <target> and
# its dependents as "<Name>/...": "Platform=Classes/Platform/src" lets code write
# #include "Platform/core/Object.h".
set(MJ_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

function(mj_expose target)
  set(root ${MJ_INCLUDE_ROOT}/${target})
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" parts ${pair})
    list(GET parts 0 name)
    list(GET parts 1 dir)
    get_filename_component(link ${root}/${name} ABSOLUTE)
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${link})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${link} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# mj_sources(<var> <dir> ...): every .cpp below the given folders.
function(mj_sources var)
  set(found)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE part CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND found ${part})
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

function(mj_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;EXPOSE;PUBLIC;PRIVATE" ${ARGN})
  mj_sources(sources ${ARG_DIRS})
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/stubs/${target}.cpp)
    file(WRITE ${stub} "// ${target} has no sources yet.\n")
    set(sources ${stub})
  endif()
  add_library(${target} STATIC ${sources})
  target_compile_options(${target} PRIVATE ${MJ_WARNINGS})
  mj_expose(${target} ${ARG_EXPOSE})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()
