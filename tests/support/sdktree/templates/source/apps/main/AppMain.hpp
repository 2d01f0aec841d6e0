#pragma once
// Inline parts of the main class.
