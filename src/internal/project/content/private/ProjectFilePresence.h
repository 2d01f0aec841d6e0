#pragma once

// What a project being reconfigured already has, asked with paths relative to its root.

#include <QString>

namespace Pr::Private {

class IProjectProcessingTask;

// The task's file list records exactly this path; false without a file list.
bool is_registered(const IProjectProcessingTask &task, const QString &path);
// A file is on disk at the path. The record alone does not count: a generated file the user
// deleted is to be made again.
bool has_file(const IProjectProcessingTask &task, const QString &path);
// The path is recorded, or a folder is on disk there.
bool has_dir(const IProjectProcessingTask &task, const QString &path);

} // namespace Pr::Private
