#pragma once

// What the samples pack flow's test and its killable child share: the service's SDK and pack they
// use, and the SDK installed as the add-SDK dialog installs it.
#include "ProgramDriver.h"

#include <QByteArray>
#include <QTest>

namespace SamplesPackFlow {

inline const QByteArray TESSEL = "tier0_bin_linux-2.19.0";
// The C++ pack of the service, and its row under Tessel 2.19.0.
inline const QByteArray CPP_PACK_ID = "samples_packcpp_samples2.19.0cross";
inline const QByteArray CPP_PACK = TESSEL + '/' + CPP_PACK_ID;
constexpr int PACKAGES_MS = 120000;

// Installs an SDK of the service's catalogue into the default folder, as the add-SDK dialog does,
// and makes it the default SDK.
inline bool installSdk(const QByteArray &id)
{
    using ProgramDriver::evaluate;
    const QByteArray quoted = '"' + id + '"';
    if (!QTest::qWaitFor([&] { return evaluate("Sdk.getDownloadSizeOfUninstalledSdk(" + quoted + ")").toULongLong() > 0; },
                         ProgramDriver::WAIT_MS))
        return false;
    evaluate("Sdk.install(" + quoted + ", Sdk.getDefaultInstallFolder())");
    return QTest::qWaitFor([&] { return evaluate("Sdk.isSdkInstalled(" + quoted + ")").toBool(); }, PACKAGES_MS)
           && evaluate("Sdk.setDefaultSdk(" + quoted + ")").toBool()
           && QTest::qWaitFor([&] { return evaluate("Sample.cppModel.empty === false").toBool(); },
                              ProgramDriver::WAIT_MS);
}

// Whether the pack has an installation waiting for its download or its SDK.
inline bool packWaits(const QByteArray &pack)
{
    return ProgramDriver::evaluate("SamplesPack.isWaiting('" + pack + "')").toBool();
}

inline bool packInstalled(const QByteArray &pack)
{
    return ProgramDriver::evaluate("SamplesPack.isInstalled('" + pack + "')").toBool();
}

} // namespace SamplesPackFlow
