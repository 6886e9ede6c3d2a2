// Keeps the WordprocessingML library non-empty while its elements are added.
