# What keeps the build cheap enough for CI on a two-core machine with a cold compiler cache:
#   - mold or lld as the linker when one is installed (the default linker otherwise);
#   - line tables (-g1) instead of full debug information, unless QUILLORY_FULL_DEBUG_INFO is set:
#     enough for backtraces and the sanitizers' reports, a fraction of the objects' size;
#   - moc only for the targets that have something to moc (AUTOMOC is off by default);
#   - two shared sets of precompiled headers, one for the libraries and programs and one for the
#     tests, each compiled once and reused by every target (quillory_reduce_build_cost());
#   - unity builds of the targets with several sources: a target's .cpp files are compiled a batch
#     at a time, one unit per batch, so that the headers they share are parsed once per batch;
#   - test code at -O1 in the optimised builds (the libraries under test keep -O2).
# CONTRIBUTING.md says what new code has to do to stay within this.

option(QUILLORY_FULL_DEBUG_INFO "Full debug information (-g) instead of line tables only (-g1)" OFF)
option(QUILLORY_PRECOMPILED_HEADERS "Share precompiled Qt and standard headers between targets" ON)
option(QUILLORY_UNITY_BUILD "Compile the sources of a target with several in batches (unity build)" ON)
set(QUILLORY_UNITY_BATCH_SIZE 12 CACHE STRING "The number of sources compiled together in a unity build")

if(NOT QUILLORY_FULL_DEBUG_INFO)
  foreach(lang C CXX)
    foreach(config DEBUG RELWITHDEBINFO)
      string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${lang}_FLAGS_${config}
             "${CMAKE_${lang}_FLAGS_${config}}")
    endforeach()
  endforeach()
endif()

# Some libraries' flags (libsecret's, through pkg-config) carry -pthread, which defines _REENTRANT:
# with it everywhere, every unit's flags agree with the precompiled headers'.
add_compile_options(-pthread)

include(CheckLinkerFlag)
foreach(linker mold lld)
  find_program(QUILLORY_${linker}_PROGRAM NAMES ${linker} ld.${linker})
  if(QUILLORY_${linker}_PROGRAM)
    check_linker_flag(CXX "-fuse-ld=${linker}" QUILLORY_LINKER_${linker}_WORKS)
    if(QUILLORY_LINKER_${linker}_WORKS)
      add_link_options("-fuse-ld=${linker}")
      message(STATUS "Linking with ${linker}")
      break()
    endif()
  endif()
endforeach()

# The headers that most units include and that cost the most to parse. A unit includes what it
# uses all the same: the set is only a cache. It stays small, since every unit loads all of it.
set(QUILLORY_PRECOMPILED_CORE
  <algorithm> <functional> <memory> <vector>
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVector> <QtCore/QHash>
  <QtCore/QMap> <QtCore/QVariant> <QtCore/QDebug> <QtCore/QLoggingCategory> <QtCore/QJsonObject>
  <QtCore/QJsonArray> <QtCore/QJsonDocument> <QtCore/QFileInfo> <QtCore/QDir> <QtCore/QUrl>
  <QtCore/QDateTime> <QtCore/QPointer> <QtCore/QSharedPointer>
  <tl/expected.hpp>
)
# The test set holds Qt Test's case macros and the Qt Core classes that <QTest> includes anyway, not
# the whole of Qt Core: every header in a set costs each unit that loads it the instantiation of its
# inline templates, used or not, and the rest of Qt Core was a fifth of a test unit's compile time.
# Tests therefore include <QTest> and <QSignalSpy>, not the module headers <QtTest> or <QtCore>.
# qtest.h itself, which looks at which Qt modules a test links (Gui, Widgets, Network), stays out,
# so that one set serves every test.
set(QUILLORY_PRECOMPILED_TEST
  <algorithm> <functional> <memory> <vector>
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QVector>
  <QtCore/QVariant> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QTemporaryDir>
  <QtCore/QUrl> <QtCore/QCoreApplication>
  <QtTest/qtestcase.h> <QtTest/qtestdata.h> <QtTest/qsignalspy.h> <QtTest/qtesteventloop.h>
  <tl/expected.hpp>
)

# Test code (whatever links Qt Test) is compiled at -O1 where the build optimises: the code under
# test keeps the build's level in its libraries, and a test unit compiles a fifth faster.
set(_QUILLORY_TEST_CODE_OPTIONS $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1>)

if(QUILLORY_PRECOMPILED_HEADERS)
  set(_pch_source "${CMAKE_BINARY_DIR}/quillory_pch.cpp")
  file(WRITE "${_pch_source}" "// The precompiled headers' own unit.\n")
  add_library(quillory_pch_core OBJECT "${_pch_source}")
  target_link_libraries(quillory_pch_core PRIVATE Qt5::Core tl::expected)
  target_precompile_headers(quillory_pch_core PRIVATE ${QUILLORY_PRECOMPILED_CORE})
  add_library(quillory_pch_test OBJECT "${_pch_source}")
  target_link_libraries(quillory_pch_test PRIVATE Qt5::Core Qt5::Test tl::expected)
  target_precompile_headers(quillory_pch_test PRIVATE ${QUILLORY_PRECOMPILED_TEST})
  target_compile_options(quillory_pch_test PRIVATE ${_QUILLORY_TEST_CODE_OPTIONS})
endif()

set(_QUILLORY_MOC_MARKERS "Q_OBJECT|Q_GADGET|Q_NAMESPACE")

# The absolute paths of a target's sources, and of the header beside each source file, where AUTOMOC
# would look.
function(_quillory_moc_candidates source_dir out)
  set(candidates)
  foreach(source IN LISTS ARGN)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    list(APPEND candidates "${source}")
    if(source MATCHES "\\.(cpp|cc|cxx)$")
      get_filename_component(dir "${source}" DIRECTORY)
      get_filename_component(base "${source}" NAME_WE)
      list(APPEND candidates "${dir}/${base}.h" "${dir}/${base}_p.h")
    endif()
  endforeach()
  set(existing)
  foreach(candidate IN LISTS candidates)
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      list(APPEND existing "${candidate}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES existing)
  set(${out} ${existing} PARENT_SCOPE)
endfunction()

# Whether one of the target's sources, or the header beside a source, declares something for moc
# or includes moc's output.
function(_quillory_needs_moc target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  _quillory_moc_candidates("${source_dir}" candidates ${sources})
  foreach(candidate IN LISTS candidates)
    file(STRINGS "${candidate}" hits LIMIT_COUNT 1
         REGEX "${_QUILLORY_MOC_MARKERS}|#include +[\"<](moc_[^\">]*|[^\">]*\\.moc)[\">]")
    if(hits)
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# quillory_moc_own_includes(<target> <sources>...): a test's classes usually live in its .cpp file,
# which includes its own "<name>.moc". For such a target moc runs once per file, directly, without
# AUTOMOC's scan, predefinitions and extra unit; a target that needs more gets AUTOMOC later. Call it
# in the target's own folder (custom commands serve only targets of their folder).
function(quillory_moc_own_includes target)
  get_target_property(source_dir ${target} SOURCE_DIR)
  _quillory_moc_candidates("${source_dir}" candidates ${ARGN})
  set(own)
  foreach(candidate IN LISTS candidates)
    get_filename_component(base "${candidate}" NAME_WE)
    file(STRINGS "${candidate}" markers LIMIT_COUNT 1 REGEX "${_QUILLORY_MOC_MARKERS}")
    file(STRINGS "${candidate}" includes REGEX "#include +[\"<](moc_[^\">]*|[^\">]*\\.moc)[\">]")
    if(candidate MATCHES "\\.(cpp|cc|cxx)$" AND includes MATCHES "^#include +\"${base}\\.moc\"$")
      list(APPEND own "${candidate}")
    elseif(markers OR includes)
      return()
    endif()
  endforeach()
  if(NOT own)
    return()
  endif()
  set(moc_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_moc")
  foreach(source IN LISTS own)
    get_filename_component(base "${source}" NAME_WE)
    qt5_generate_moc("${source}" "${moc_dir}/${base}.moc" TARGET ${target})
    target_sources(${target} PRIVATE "${moc_dir}/${base}.moc")
    set_source_files_properties("${moc_dir}/${base}.moc" PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  target_include_directories(${target} PRIVATE "${moc_dir}")
  set_target_properties(${target} PROPERTIES QUILLORY_MOC_DIRECT ON)
endfunction()

function(_quillory_directories_below directory out)
  set(all ${directory})
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _quillory_directories_below(${subdirectory} below)
    list(APPEND all ${below})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# A target with more than one C++ source of its own is compiled in batches. Generated sources
# (moc's and rcc's) stay out: they are built alone, as before.
function(_quillory_unity_build target)
  get_target_property(sources ${target} SOURCES)
  set(count 0)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|cc|cxx)$" AND NOT source MATCHES "^\\$<")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(count GREATER 1)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLORY_UNITY_BATCH_SIZE})
  endif()
endfunction()

# quillory_reduce_build_cost(): called once, after every target is defined. Turns moc on where it
# is needed and gives every target that uses Qt its shared precompiled headers.
function(quillory_reduce_build_cost)
  _quillory_directories_below(${CMAKE_SOURCE_DIR} directories)
  foreach(directory IN LISTS directories)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$"
         OR target MATCHES "^quillory_pch_")
        continue()
      endif()
      if(QUILLORY_UNITY_BUILD)
        _quillory_unity_build(${target})
      endif()
      get_target_property(moc_direct ${target} QUILLORY_MOC_DIRECT)
      if(NOT moc_direct)
        _quillory_needs_moc(${target} needs_moc)
        if(needs_moc)
          set_target_properties(${target} PROPERTIES AUTOMOC ON)
        endif()
      endif()
      _quillory_link_closure(${target} closure)
      if("Qt5::Test" IN_LIST closure)
        target_compile_options(${target} PRIVATE ${_QUILLORY_TEST_CODE_OPTIONS})
      endif()
      if(NOT QUILLORY_PRECOMPILED_HEADERS)
        continue()
      endif()
      if("Qt5::Test" IN_LIST closure)
        target_precompile_headers(${target} REUSE_FROM quillory_pch_test)
      elseif("Qt5::Core" IN_LIST closure)
        target_precompile_headers(${target} REUSE_FROM quillory_pch_core)
      endif()
    endforeach()
  endforeach()
endfunction()
