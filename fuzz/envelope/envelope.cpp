/*
 * Drives every web service request through a fake network that answers with the fuzz input, so the
 * service's handling of the reply envelope and its records is exercised. The lambda list in
 * requests() maps the first byte onto one request. The await helper adapts the requests that take
 * no arguments. Each request is waited for before the run returns. One extra choice, one past the
 * last request, sends the body to the reader of error bodies instead.
 */
#include <FuzzSupport.h>

#include <fakes/network/NetworkService.h>

#include <rest/RestService.h>
#include <rest/private/DownloadReply.h>
#include <rest/private/HostProvider.h>

#include <network/ThreadedDownloadService.h>

#include <functional>

// The reply envelope of the web service and the records in its "data": the first byte chooses the
// request whose reply the rest of the input is; the service's answer to a download that failed is
// read as well.
namespace {

using Rest::RestService;

// Turns a member request without arguments into a callable that makes the request on a given
// service and blocks until its result arrives.
template <class T>
std::function<void(RestService &)> await(Rest::ResultFuture<T> (RestService::*request)())
{
    return [request](RestService &rest) { Base::waitResult((rest.*request)()); };
}

const std::vector<std::function<void(RestService &)>> &requests()
{
    // The list is built once and kept for all runs, and its order fixes which first byte reaches
    // which request.
    static const std::vector<std::function<void(RestService &)>> all = {
        [](RestService &rest) { Base::waitResult(rest.login(QStringLiteral("demo"), QStringLiteral("demo"))); },
        [](RestService &rest) { Base::waitResult(rest.updateCDN(QStringLiteral("eu"))); },
        await(&RestService::fetchCDNs),
        await(&RestService::fetchCountries),
        [](RestService &rest) {
            // Requests with arguments get fixed placeholder values, so that only the reply varies
            // between runs.
            Base::waitResult(rest.signUp(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a@b.c"),
                                         QStringLiteral("pw"), QStringLiteral("DE"), false, true));
        },
        [](RestService &rest) { Base::waitResult(rest.confirmEmail(QStringLiteral("id"), QStringLiteral("1"))); },
        [](RestService &rest) { Base::waitResult(rest.refreshVerificationCode(QStringLiteral("id"))); },
        await(&RestService::getUserInfo),
        await(&RestService::fetchSdks),
        await(&RestService::fetchRevokedSdks),
        await(&RestService::fetchLatestSdk),
        await(&RestService::fetchDemos),
        await(&RestService::fetchAddons),
        await(&RestService::fetchDocs),
        await(&RestService::fetchTools),
        await(&RestService::fetchAssets),
        await(&RestService::fetchSamplesPacks),
        await(&RestService::fetchTemplates),
        [](RestService &rest) { Base::waitResult(rest.fetchTemplateVersions(QStringLiteral("t"), 0, 10)); },
        await(&RestService::getLatestBrowser),
        await(&RestService::healthCheck),
    };
    return all;
}

} // namespace

// There are 21 requests, so the first byte is taken modulo 22. A byte of 21 or 43 reads the body
// as an error, and a byte of 22 gives the login request.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    Fuzz::ensureApplication();
    const QByteArray body = Fuzz::bytes(data + 1, size - 1);
    const size_t choice = data[0] % (requests().size() + 1);
    if (choice == requests().size()) {
        Rest::Private::errorFromBody(body);
        return 0;
    }

    // The download service is static, so it outlives each run and is shared across all of them,
    // while the network fake and the service are rebuilt on every run.
    static Net::ThreadedDownloadService downloads;
    Fakes::NetworkService network;
    // Every request the service sends gets the same reply, whose body is the input without its
    // first byte.
    network.setDefaultReply(Fakes::NetworkService::reply(body));
    Rest::Private::HostProvider hosts;
    // The provider needs at least one host for the service to address its requests; what comes
    // back is the fake's reply.
    hosts.addHost(QUrl(QStringLiteral("http://127.0.0.1:1")), 0);
    RestService rest(network, downloads, hosts, "MACHINE", "2.1.5");
    // The chosen request runs and is waited for before the fuzz run ends.
    requests()[choice](rest);
    return 0;
}
