#!/bin/sh
# Starts the debug build of the project's application.
exec $(RUNNER) "$(dirname "$0")/bin/$(PROJECT_NAME)$(DOUBLE)_$(ARCH)d$(EXT)" $(COMMAND_LINE)
