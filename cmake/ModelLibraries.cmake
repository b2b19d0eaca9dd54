# The model libraries: each subsystem's rules (entry structs, checks, writes, lookups, list
# statements), which see no widget. Qt Core's include path also reaches <QtWidgets/...> and
# <QtGui/...>, so linking only Qt6::Core would not keep a widget header out. Every header of
# Qt's Gui, Widgets and PrintSupport modules therefore has a namesake in a folder of forbidden
# headers, made here at configure time, that stops the compile with an #error naming it; the
# folder comes first on the include path of brevant_core and of every model library. A model
# library that includes a widget header, or a header that includes one, does not build.
#
# At the end of the configuration brevant_check_model_libraries() walks each model library's
# link closure: only the engine, the data tables, the core, Qt Core, other model libraries and
# libraries outside Qt (curl, libical) may be in it, and the model libraries must not link each
# other in a circle. It walks every other library of ours too: the screens of one subsystem
# (brevant_<subsystem>_screens) link no other subsystem's screens, which they open through their
# doors (ui/common/Doors.h), and only brevant_app and brevant_app_doors link the screens of
# several subsystems.

set(BREVANT_FORBIDDEN_HEADERS_DIR "${PROJECT_BINARY_DIR}/forbidden-headers")
set(BREVANT_FORBIDDEN_QT_MODULES Gui Widgets PrintSupport)

# Writes the forbidden headers, once per Qt version and module list.
function(brevant_make_forbidden_headers)
  set(stamp "${BREVANT_FORBIDDEN_HEADERS_DIR}/made-for")
  set(wanted "Qt ${Qt6_VERSION}: ${BREVANT_FORBIDDEN_QT_MODULES}")
  if(EXISTS "${stamp}")
    file(READ "${stamp}" made)
    if(made STREQUAL wanted)
      return()
    endif()
  endif()
  file(REMOVE_RECURSE "${BREVANT_FORBIDDEN_HEADERS_DIR}")
  foreach(module IN LISTS BREVANT_FORBIDDEN_QT_MODULES)
    get_target_property(includes Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    set(module_dir "")
    foreach(dir IN LISTS includes)
      if(dir MATCHES "/Qt${module}$")
        set(module_dir "${dir}")
      endif()
    endforeach()
    if(NOT module_dir)
      message(FATAL_ERROR "No include folder of Qt${module} among: ${includes}")
    endif()
    file(GLOB headers LIST_DIRECTORIES false RELATIVE "${module_dir}" "${module_dir}/*")
    if(NOT headers)
      message(FATAL_ERROR "Qt${module} has no headers in ${module_dir}")
    endif()
    foreach(header IN LISTS headers)
      # <QWidget> and <QtWidgets/QWidget>; two folders, since <QtWidgets> is a file and
      # <QtWidgets/...> a folder of the same name.
      file(WRITE "${BREVANT_FORBIDDEN_HEADERS_DIR}/flat/${header}"
           "#error \"model libraries see no widgets: ${header}\"\n")
      file(WRITE "${BREVANT_FORBIDDEN_HEADERS_DIR}/prefixed/Qt${module}/${header}"
           "#error \"model libraries see no widgets: Qt${module}/${header}\"\n")
    endforeach()
  endforeach()
  file(WRITE "${stamp}" "${wanted}")
endfunction()

# Puts the forbidden headers first on a target's own include path (not on its users').
function(brevant_keep_widgets_out target)
  target_include_directories(${target} BEFORE PRIVATE "${BREVANT_FORBIDDEN_HEADERS_DIR}/flat"
                                                      "${BREVANT_FORBIDDEN_HEADERS_DIR}/prefixed")
endfunction()

# brevant_add_model_library(NAME SOURCES ... LINKS ... [PRIVATE_LINKS ...] [EXCLUDE_FROM_ALL])
# A static library of rules; LINKS are public (other model libraries, the engine, the data
# tables, the core, Qt6::Core), PRIVATE_LINKS libraries outside Qt that only its sources use.
function(brevant_add_model_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "EXCLUDE_FROM_ALL" "" "SOURCES;LINKS;PRIVATE_LINKS")
  if(ARG_EXCLUDE_FROM_ALL)
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
    set_property(GLOBAL APPEND PROPERTY BREVANT_MODEL_LIBRARIES ${name})
  endif()
  target_link_libraries(${name} PUBLIC brevant_core brevant_data brevant_engine Qt6::Core ${ARG_LINKS})
  if(ARG_PRIVATE_LINKS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LINKS})
  endif()
  brevant_keep_widgets_out(${name})
endfunction()

# Marks a target (a command-line program or its library) that may link models and report
# layouts but never a screen library.
function(brevant_links_no_screens target)
  set_property(GLOBAL APPEND PROPERTY BREVANT_NO_SCREENS_TARGETS ${target})
endfunction()

# The link items of a target, without the generator expression static libraries wrap their
# private links in.
function(_brevant_direct_links target out)
  set(items "")
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(linked ${target} ${property})
    if(linked)
      foreach(item IN LISTS linked)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        if(TARGET ${item})
          get_target_property(aliased ${item} ALIASED_TARGET)
          if(aliased)
            set(item ${aliased})
          endif()
        endif()
        list(APPEND items ${item})
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES items)
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

# Every target of ours that `target` links, directly or through others; stops with the circle
# when `target` comes round again.
function(_brevant_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo current)
    _brevant_direct_links(${current} linked)
    foreach(item IN LISTS linked)
      if(item STREQUAL target)
        message(FATAL_ERROR "${target} links itself through ${current}: the model libraries must form an acyclic graph")
      endif()
      if(NOT item IN_LIST seen)
        list(APPEND seen ${item})
        if(TARGET ${item} AND item MATCHES "^brevant_")
          list(APPEND todo ${item})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# Every target made in `dir` and the folders below it.
function(_brevant_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(folders DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    _brevant_targets_below("${folder}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# No library of ours but brevant_app and brevant_app_doors has the screens of two subsystems in
# its link closure (counting itself).
function(_brevant_check_screens_links)
  _brevant_targets_below("${CMAKE_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "_LIBRARY$" OR NOT target MATCHES "^brevant_" OR target MATCHES "^brevant_app(_doors)?$")
      continue()
    endif()
    set(first "")
    if(target MATCHES "^brevant_([a-z]+)_screens$")
      set(first ${target})
      set(first_subsystem ${CMAKE_MATCH_1})
    endif()
    _brevant_link_closure(${target} closure)
    foreach(item IN LISTS closure)
      if(NOT item MATCHES "^brevant_([a-z]+)_screens$")
        continue()
      endif()
      if(NOT first)
        set(first ${item})
        set(first_subsystem ${CMAKE_MATCH_1})
      elseif(NOT CMAKE_MATCH_1 STREQUAL first_subsystem)
        if(first STREQUAL target)
          message(FATAL_ERROR "${target} links ${item}: a subsystem's screens link no other subsystem's screens, "
                              "they open them through their doors (ui/common/Doors.h)")
        endif()
        message(FATAL_ERROR "${target} links ${first} and ${item}: only brevant_app and brevant_app_doors link "
                            "the screens of several subsystems")
      endif()
    endforeach()
  endforeach()
endfunction()

function(brevant_check_model_libraries)
  get_property(models GLOBAL PROPERTY BREVANT_MODEL_LIBRARIES)
  set(allowed brevant_engine brevant_data brevant_core ${models})
  foreach(target brevant_core ${models})
    _brevant_link_closure(${target} closure)
    foreach(item IN LISTS closure)
      if(item MATCHES "^Qt6::" AND NOT item STREQUAL "Qt6::Core" AND NOT item STREQUAL "Qt6::Platform")
        message(FATAL_ERROR "${target} links ${item}: model libraries link only Qt6::Core of Qt")
      endif()
      # The core's compiled-in resources (the help pages) are objects of the core itself.
      if(item MATCHES "^brevant_" AND NOT item IN_LIST allowed AND NOT item MATCHES "^brevant_core_resources_[0-9]+$")
        message(FATAL_ERROR "${target} links ${item}: model libraries link only the engine, the data tables, the core and other model libraries")
      endif()
    endforeach()
  endforeach()
  get_property(commands GLOBAL PROPERTY BREVANT_NO_SCREENS_TARGETS)
  foreach(target IN LISTS commands)
    _brevant_link_closure(${target} closure)
    foreach(item IN LISTS closure)
      if(item MATCHES "^brevant_.*_screens$")
        message(FATAL_ERROR "${target} links ${item}: the command lines link models and report layouts, never a screen")
      endif()
    endforeach()
  endforeach()
  _brevant_check_screens_links()
endfunction()
