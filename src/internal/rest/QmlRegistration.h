#pragma once

namespace Rest {

// Offers `Rest::Error` to QML as the uncreatable "Error" of "com.brakmor.rest" 1.0: pages read
// `code` and `message` of an error value and compare codes with the keys of `Error.Code`.
void registerQmlTypes();

} // namespace Rest
