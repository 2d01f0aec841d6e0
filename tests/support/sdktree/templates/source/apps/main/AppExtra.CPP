// A source whose extension is in capitals.
