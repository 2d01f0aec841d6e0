// The SDL window of the application.
