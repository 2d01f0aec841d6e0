#pragma once

#include <QTest>

// For tests that write the per-user configuration or secret store: run outside
// tests/support/isolated-env, they would overwrite the developer's own.
#define QUILLORY_REQUIRE_ISOLATED_HOME()                                                           \
    QVERIFY2(qEnvironmentVariableIsSet("QUILLORY_ISOLATED_TEST"),                                  \
             "writes per-user state: run it through ctest (tests/support/isolated-env)")
