#!/bin/sh
# Starts the release build of the project's application.
exec $(RUNNER) "$(dirname "$0")/bin/$(PROJECT_NAME)$(DOUBLE)_$(ARCH)$(EXT)" $(COMMAND_LINE)
