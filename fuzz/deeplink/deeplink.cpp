#include <FuzzSupport.h>

#include <navigation/NavigationService.h>

// Links to the application: on its command line, and forwarded by a second instance.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::ensureApplication();
    const QByteArray link = Fuzz::bytes(data, size);
    Nav::NavigationService navigation({QStringLiteral("Quillory"), QString::fromUtf8(link)}, nullptr);
    QObject::connect(&navigation, &Nav::INavigationService::showAssetRequested, [](const QString &name) {
        if (name.size() > Nav::NavigationService::MAX_ASSET_NAME_LENGTH)
            Fuzz::fail("asset name longer than the limit");
    });
    navigation.init();
    navigation.onMessageReceived(1, link);
    return 0;
}
