# Service libraries never link Qt Qml: what an area offers to QML is registered by a library of its
# own beside it, which only the program and the QML tests link.

# quillory_add_qml_registration(<area> SOURCES ... [LIBRARIES ...])
# Makes quillory_<area>_qml from SOURCES, linking Qt Qml, quillory_base (base/QmlModules.h names
# every module URI and version), the area's library quillory_<area> where there is one, and
# LIBRARIES. It is an object library, so whoever links it gets every unit whole: a unit may
# register from Qt's start-up hook (Q_COREAPP_STARTUP_FUNCTION) as well as through a function
# that the composition root calls. Its objects reach only the targets that link it directly: a
# program or QML test links each registration library it needs itself.
function(quillory_add_qml_registration area)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "quillory_add_qml_registration(${area}): SOURCES is required")
  endif()
  set(name quillory_${area}_qml)
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC quillory_base Qt5::Core Qt5::Qml ${ARG_LIBRARIES})
  if(TARGET quillory_${area})
    target_link_libraries(${name} PUBLIC quillory_${area})
  endif()
endfunction()
