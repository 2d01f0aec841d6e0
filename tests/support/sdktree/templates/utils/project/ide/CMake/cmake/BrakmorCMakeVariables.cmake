# Where the application finds the engine SDK's headers and libraries: the SDK's folders beside
# the project's "source" folder.
set(BRAKMOR_SDK_PATH "${CMAKE_CURRENT_LIST_DIR}/../..")
set(BRAKMOR_INCLUDE_DIR "${BRAKMOR_SDK_PATH}/include")
set(BRAKMOR_LIB_DIR "${BRAKMOR_SDK_PATH}/bin")
