#include <FuzzSupport.h>

#include <utils/Version.h>

// Version texts of packages and of the service: two texts separated by a line break, compared
// both ways. A comparison must be antisymmetric, or sorting versions goes wrong.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(Fuzz::bytes(data, size));
    const int split = input.indexOf(QLatin1Char('\n'));
    const QString lhs = input.left(split);
    const QString rhs = split < 0 ? input : input.mid(split + 1);

    Utils::isValidVersion(lhs);
    Utils::isHotfixVersion(lhs);
    for (const auto mode : {Utils::VersionCompareMode::NumbersOnly, Utils::VersionCompareMode::WithSuffix}) {
        const tl::optional<qint8> forth = Utils::versionCompare(lhs, rhs, mode);
        const tl::optional<qint8> back = Utils::versionCompare(rhs, lhs, mode);
        if (forth.has_value() != back.has_value() || (forth && *forth != -*back))
            Fuzz::fail("comparison is not antisymmetric");
        if (forth && lhs == rhs && *forth != 0)
            Fuzz::fail("a version differs from itself");
    }
    return 0;
}
