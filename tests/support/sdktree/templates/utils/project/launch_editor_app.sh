#!/bin/sh
# Starts the editor on the project.
exec $(RUNNER) "$(dirname "$0")/bin/$(PROJECT_NAME)$(DOUBLE)_$(ARCH)$(EXT)" $(COMMAND_LINE)
