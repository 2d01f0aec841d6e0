#pragma once
// Settings of the default application template.
