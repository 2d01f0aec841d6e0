/*
 * Maps each application API to its key and display text through one table, and tests API masks
 * against groups by their bits. Conversions in both directions look up the same rows, so a value
 * missing from the table yields an empty text after a soft assertion. The group tests and the
 * platform filter all go through isWithin.
 */
#include "AppApiKeys.h"

#include "private/KeyTable.h"

#include <base/SoftAssert.h>

namespace Pr {
namespace {

using Private::Named;

constexpr Named<AppApi> APP_APIS[] = {
    {AppApi::BScript, "brakmor", "BrakmorScript only"},
    {AppApi::Cpp_Vs2015, "vs2015cpp", "C++ (Visual Studio 2015+)"},
    {AppApi::Cpp_Vs2013, "vs2013cpp", "C++ (Visual Studio 2013 / 2015)"},
    {AppApi::Cpp_Sdl_Vs, "vssdlcpp", "C++ SDL2"},
    {AppApi::Cpp_GnuMake, "gnumakecpp", "C++ (GNU Make)"},
    {AppApi::Cpp_QMake, "qmakecpp", "C++ (Qt-based)"},
    {AppApi::Cpp_CMake, "cmakecpp", "C++ (CMake)"},
    {AppApi::Cpp_CMake_QtBased, "cmakeqtcpp", "C++ (CMake + Qt)"},
    {AppApi::Cs_Dnc, "csdnc", "C# (.NET)"},
    {AppApi::Cs_Vs, "vscs", "C# (.NET Framework)"},
};

// The application runs on Linux only.
constexpr AppApi PLATFORM_APIS = AppApi::LINUX_APIS;

// True only when apis is not empty and sets no bit outside group. With a group of bits 0b0110,
// both 0b0010 and 0b0110 pass, 0b0011 fails on its extra bit, and 0 fails.
bool isWithin(AppApis apis, AppApi group)
{
    const uint bits = uint(apis);
    return bits != 0 && (bits & ~uint(group)) == 0;
}

} // namespace

tl::optional<AppApi> toAppApi(QStringView key)
{
    return Private::parseKey(APP_APIS, key, Private::TRIMMED_ANY_CASE);
}

QString toString(AppApi api)
{
    const QString key = Private::keyOf(APP_APIS, api);
    // After the soft assertion the empty key is returned as it is.
    if (key.isEmpty()) {
        BASE_ASSERT(false, );
    }
    return key;
}

QString toDisplayString(AppApi api)
{
    const QString text = Private::displayOf(APP_APIS, api);
    if (text.isEmpty()) {
        BASE_ASSERT(false, );
    }
    return text;
}

QString appApiStringToDisplayString(const QString &key)
{
    const tl::optional<AppApi> api = toAppApi(key);
    if (!api) {
        BASE_ASSERT(false, return {});
    }
    return toDisplayString(*api);
}

bool isCppApi(AppApis apis)
{
    return isWithin(apis, AppApi::CPP_APIS);
}

bool isCsApi(AppApis apis)
{
    return isWithin(apis, AppApi::CS_APIS);
}

bool isVsApi(AppApis apis)
{
    return isWithin(apis, AppApi::VS_APIS);
}

bool isSupportedOnPlatform(AppApis apis)
{
    return isWithin(apis, PLATFORM_APIS);
}

QSet<AppApi> getAllApis()
{
    QSet<AppApi> apis;
    // Walks the table, so an API without a row is never listed, however the platform group is set.
    for (const Named<AppApi> &row : APP_APIS) {
        if (isSupportedOnPlatform(row.value))
            apis.insert(row.value);
    }
    return apis;
}

QSet<AppApi> filterByPlatform(const QSet<AppApi> &apis)
{
    QSet<AppApi> supported;
    // A mask in the set is kept too, when all its bits lie within the platform's APIs.
    for (const AppApi api : apis) {
        if (isSupportedOnPlatform(api))
            supported.insert(api);
    }
    return supported;
}

} // namespace Pr
