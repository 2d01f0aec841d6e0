// The Qt application's widget.
