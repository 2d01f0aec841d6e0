#pragma once
// The SDL application's main class.
