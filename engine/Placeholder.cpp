// Returns the constant 1; it takes no input and touches no state.
int qdvPlaceholder() { return 1; }
