#pragma once
// The application's main class.
