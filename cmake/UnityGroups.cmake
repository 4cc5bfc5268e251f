# Unity builds by folder.
#
# A clean build spends most of its time compiling the same headers again for every source. With KESTREL_UNITY
# on, the sources of one folder are compiled together, up to KESTREL_UNITY_BATCH of them in one translation
# unit (a large folder is cut into even batches, so the cores still have work to share). The tree keeps one
# class per file; only the build joins them. What a .cpp keeps to itself (an anonymous namespace, a static)
# is then shared with the files of its batch, so file-local names must differ within a folder, and within a
# test binary's area, whose folders are batched together (see KESTREL_TEST_UNITY_BATCH):
# scripts/check-unity-names checks that before the build.
#
# The batch files include their sources by paths relative to themselves, not absolute ones, so that a clone
# of the project in another folder compiles the same text and the compile cache serves it (see ccache's
# base directory in the root CMakeLists.txt).
#
# A source with compile definitions or options of its own is compiled alone, since the batch would give them
# to every file in it.
#
# The batch size is a trade between a clean build and a change: every batch parses the headers its folder
# shares and emits its own copy of the inline code they hold, so fewer batches cost less CPU, but a change
# recompiles its whole batch. Sanitised, a folder of 125 sources cost 133 CPU-seconds in batches of 16,
# 112 in batches of 32 and 105 in batches of 64. With the libraries grown to some 380,000 lines (folders of
# up to 201 sources), batches of 64 cut the sanitised libraries from about 2060 CPU-seconds to 1700 (17 %)
# and the optimised ones from 1030 to 890 (13 %), the largest compile taking 1.7 and 2.0 GB; a change then
# recompiles up to 51 sources in place of 29. 64 it is, and the presets set it too, so that a build folder
# configured before keeps the same batches as a fresh clone and the two share the compile cache.
# A larger batch shows a header's class to more of its folder's sources: a warning that needs the whole
# class in view (a private field no member reads) can appear, and a function's own alias must not take a
# sibling's file-local name (-Wshadow), which scripts/check-unity-names does not look for.
#
# No precompiled header: clang's records the absolute path of every header it holds, its own included, and
# refuses to load when one is missing; and a header of the project read through a second clone's path is a
# different file to #pragma once, so it is parsed again and its definitions clash. The compile cache would
# hand a clone the header precompiled in another clone's folder, so the two cannot be used together.

set(KESTREL_UNITY_BATCH 64 CACHE STRING "The most sources of one folder compiled together in a unity build")
# The test binaries' batches may be larger: their sources are test bodies compiled at -O0 (the asan preset),
# whose cost is mostly the front end parsing the headers again, and they are never recompiled to measure
# anything. Sanitised, three test folders of 35, 36 and 52 sources cost 99 CPU-seconds in batches of 32, 84
# in batches of 48 and 77 in batches of 64, one 64-source batch taking 30 seconds to recompile. Only
# tests/game/app passes 64 sources: its 308 cost about 64 CPU-seconds in batches of 62 and 54 in batches of
# 103 (1.4 and 1.75 GB for the largest compile, a batch recompiling in 19 seconds). The asan preset sets 128.
# A test binary's batches span all the folders of its area (the AREA argument below, tests/areas.txt): of the
# 101 test folders of the areas, 76 held under 20 sources, and each folder's batch paid the front end of
# GoogleTest and the game's headers again. Sanitised, cache off, four jobs, the test objects alone: batched by
# folder, 102 compiles cost 630 CPU-seconds (163 s of wall, the largest compile 2.4 GB); batched by area, the
# menu tests still by folder, 25 compiles cost 449 (125 s, 29 % less CPU). The largest compiles are now the
# battle area's two batches of 109 sources, 3.4 and 3.8 GB, recompiling in 37 and 38 seconds alone; the ui
# area's single batch of 127 takes 3.2 GB and 33 seconds.
set(KESTREL_TEST_UNITY_BATCH "${KESTREL_UNITY_BATCH}" CACHE STRING
  "The most sources of one test binary's area compiled together in a unity build")

# The game's folders whose code the plays and the tests hardly run: with KESTREL_COLD_FLAGS set (the asan
# preset gives -O0), their batches are compiled with those flags after the build type's. A profile of the 300
# plays of the sanitised host by unity batch (perf, the host linked with a map of which batch each function
# came from) put 0.3 % of the samples in 44 such folders together; the ones whose readers the fuzz harnesses
# drive (the save, user data, storage, text and message folders, the event commands) are left out, so that
# `make fuzz` keeps its speed, and 33 remain. At -O0 their batches cost about half: with the 44, the
# sanitised game library took 1,528 CPU-seconds in place of 1,760 (cache off), while the 300 plays took 682 in
# place of 609 (the two hosts played side by side, four jobs each). The plays lose more than the folders'
# share because an inline function the linker keeps from a cold batch is its unoptimised copy; the tests
# play about twice what the coverage plays do, so CI gains some 100 to 150 CPU-seconds. A folder whose code
# turns hot leaves the list; a new folder starts at the build type's level. The checks are the same at every
# level.
set(KESTREL_COLD_FLAGS "" CACHE STRING "Compile flags for the batches of the folders the plays hardly run")
set(kestrel_cold_folders
  src/game/battle/debug src/game/battle/formulas src/game/battle/results src/game/battle/script
  src/game/battle/tasks src/game/battle/windows src/game/core/common src/game/core/mapfile src/game/data/hooks
  src/game/data/rules src/game/field/chartset src/game/field/debug src/game/field/mapview src/game/field/setup
  src/game/menu/controllers src/game/menu/grids src/game/menu/items src/game/menu/options src/game/menu/owned
  src/game/menu/party src/game/menu/popups src/game/menu/preview src/game/menu/save src/game/menu/title
  src/game/state/chart src/game/system/config src/game/system/platform src/game/system/result src/game/ui/debug
  src/game/ui/facades src/game/ui/panels src/game/ui/subscreens src/game/ui/widgets)
separate_arguments(kestrel_cold_flags UNIX_COMMAND "${KESTREL_COLD_FLAGS}")

# kestrel_cpp_sources(TARGET VAR): TARGET's .cpp sources, as absolute paths, in VAR.
function(kestrel_cpp_sources target var)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(found "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    list(APPEND found "${source}")
  endforeach()
  set(${var} "${found}" PARENT_SCOPE)
endfunction()

# kestrel_unity_groups(TARGET [BATCH] [AREA PATH]): with KESTREL_UNITY on, replaces TARGET's .cpp sources by
# batch files, one or more per folder, each of at most BATCH sources (KESTREL_UNITY_BATCH if not given). With
# AREA, the batches span all of TARGET's folders as if they were one folder PATH (its sources sorted by path,
# cut into even batches): the test binaries, whose folders are small. Without KESTREL_UNITY, does nothing.
function(kestrel_unity_groups target)
  if(NOT KESTREL_UNITY)
    return()
  endif()
  set(batch_size ${KESTREL_UNITY_BATCH})
  if(ARGC GREATER 1)
    set(batch_size ${ARGV1})
  endif()
  set(area "")
  if(ARGC GREATER 3 AND ARGV2 STREQUAL "AREA")
    set(area "${ARGV3}")
  elseif(ARGC GREATER 2)
    message(FATAL_ERROR "kestrel_unity_groups(${target}): unknown arguments ${ARGN}")
  endif()
  kestrel_cpp_sources(${target} sources)
  set(unity_dir "${CMAKE_CURRENT_BINARY_DIR}/unity/${target}")
  set(folders "")
  foreach(source IN LISTS sources)
    get_source_file_property(own_definitions "${source}" COMPILE_DEFINITIONS)
    get_source_file_property(own_options "${source}" COMPILE_OPTIONS)
    if(own_definitions OR own_options)
      continue()
    endif()
    if(area)
      set(folder_path "${area}")
    else()
      get_filename_component(folder "${source}" DIRECTORY)
      file(RELATIVE_PATH folder_path "${PROJECT_SOURCE_DIR}" "${folder}")
    endif()
    string(MAKE_C_IDENTIFIER "${folder_path}" folder_id)
    if(NOT folder_id IN_LIST folders)
      list(APPEND folders ${folder_id})
      set(files_${folder_id} "")
      set(path_${folder_id} "${folder_path}")
    endif()
    list(APPEND files_${folder_id} "${source}")
  endforeach()

  set(batches "")
  foreach(folder_id IN LISTS folders)
    set(files ${files_${folder_id}})
    list(SORT files)
    list(LENGTH files count)
    if(count LESS 2)
      continue()
    endif()
    # Even batches: ceil(count / batch) of them, each of ceil(count / batches) files.
    math(EXPR batch_count "(${count} + ${batch_size} - 1) / ${batch_size}")
    math(EXPR per_batch "(${count} + ${batch_count} - 1) / ${batch_count}")
    set(index 0)
    set(batch 0)
    set(text "")
    foreach(file IN LISTS files)
      file(RELATIVE_PATH relative "${unity_dir}" "${file}")
      string(APPEND text "#include \"${relative}\"\n")
      math(EXPR index "${index} + 1")
      math(EXPR left "${index} % ${per_batch}")
      if(left EQUAL 0 OR index EQUAL count)
        set(batch_file "${unity_dir}/${folder_id}_${batch}.cpp")
        # Written only when it changes, so a new configure does not rebuild every batch.
        if(EXISTS "${batch_file}")
          file(READ "${batch_file}" old)
        else()
          set(old "")
        endif()
        if(NOT old STREQUAL text)
          file(WRITE "${batch_file}" "${text}")
        endif()
        list(APPEND batches "${batch_file}")
        # The folder the batch's sources come from, for options given by folder (kestrel_fuzz_coverage).
        set_source_files_properties("${batch_file}" PROPERTIES KESTREL_SOURCE_FOLDER "${path_${folder_id}}")
        if(kestrel_cold_flags AND path_${folder_id} IN_LIST kestrel_cold_folders)
          set_source_files_properties("${batch_file}" PROPERTIES COMPILE_OPTIONS "${kestrel_cold_flags}")
        endif()
        math(EXPR batch "${batch} + 1")
        set(text "")
      endif()
    endforeach()
    set_source_files_properties(${files} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  target_sources(${target} PRIVATE ${batches})
  # g++ takes an included .cpp for a header, so a class of the file holding a member of a file-local type
  # (a coroutine frame, a session record) reads to it as a header's type exposing an anonymous namespace to
  # every includer; in a batch the file is included once, so the warning says nothing there. Every other
  # warning stays an error, and clang (the sanitised build) has no such check.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
