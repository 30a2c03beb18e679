// Builds the precompiled headers the Qt test programs share; runs no test.
int main()
{
    return 0;
}
