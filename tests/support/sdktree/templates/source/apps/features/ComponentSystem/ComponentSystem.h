#pragma once
// The component system of older SDKs.
