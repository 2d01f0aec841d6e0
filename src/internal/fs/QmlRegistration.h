#pragma once

namespace Fs {

class FileSystem;

// Offers the service to QML as the singleton "Fs" of "com.brakmor.browser" 1.0 (isFile, isDir).
// The service stays owned by the caller and must outlive every QML engine.
void registerQmlSingleton(FileSystem &fileSystem);

} // namespace Fs
