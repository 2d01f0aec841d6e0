#pragma once

namespace App {

class QueuePresenter;

// Offers QML the presenter as the singleton "TaskQueue" of "com.brakmor.browser" 1.0. QML never
// owns it; it must outlive every engine. The types "TaskAdapter" and "TaskModel" are registered
// at start-up by themselves.
void registerTaskQueue(QueuePresenter &presenter);

} // namespace App
