#pragma once

#include <browser/app/addon/private/AddonSortModel.h>

namespace App::Private {

// The demo page's order is the add-on page's: installed demos first, then titles, upper case
// before lower case ("DemoSortModel").
class DemoSortModel : public AddonSortModel
{
    Q_OBJECT

public:
    using AddonSortModel::AddonSortModel;
};

} // namespace App::Private
