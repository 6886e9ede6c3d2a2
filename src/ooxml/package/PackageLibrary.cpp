// Keeps the package library non-empty while its parts are being added.
