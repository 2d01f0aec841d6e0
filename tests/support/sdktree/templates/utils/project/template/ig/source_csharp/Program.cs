// The IG template's .NET application.
class Program { static void Main() {} }
