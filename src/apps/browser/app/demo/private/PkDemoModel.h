#pragma once

#include <browser/app/package/PackageListModel.h>
#include <package/Demo.h>

namespace App::Private {

// The demo cards: "demoId" and the whole record as "demo".
class PkDemoModel : public PackageListModel<Pk::Demo>
{
public:
    static constexpr int DemoRole = RecordRole;

    explicit PkDemoModel(QObject *parent = nullptr)
        : PackageListModel("demoId", "demo", parent)
    {}
};

} // namespace App::Private
