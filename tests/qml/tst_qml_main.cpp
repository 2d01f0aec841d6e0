/*
 * Qt Quick Test generates the main function that runs the QML test cases under the name qml_main.
 */
#include <QtQuickTest>

QUICK_TEST_MAIN(qml_main)
