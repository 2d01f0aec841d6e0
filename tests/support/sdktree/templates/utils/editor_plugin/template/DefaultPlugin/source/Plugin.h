/*
 * A plugin class with a default constructor, named by a placeholder that its builder fills in.
 */
#pragma once
class @PLUGIN_CLASS_AND_FILE_NAME@
{
public:
    @PLUGIN_CLASS_AND_FILE_NAME@();
};
