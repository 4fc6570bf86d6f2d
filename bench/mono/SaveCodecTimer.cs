// Times .NET's binary formatter on our saves, built with the interop test's
// saved classes: `SaveCodecTimer FILE...` prints, for each file, the mean
// microseconds of one decode and of one encode, in memory, after a warm-up.
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class SaveCodecTimer {
  public static int Main(string[] args) {
    var f = new BinaryFormatter();
    foreach (string path in args) {
      byte[] bytes = File.ReadAllBytes(path);
      object graph = null;
      for (int i = 0; i < 5; i++) graph = f.Deserialize(new MemoryStream(bytes));
      int n = Math.Max(20, 4000000 / bytes.Length);
      var clock = Stopwatch.StartNew();
      for (int i = 0; i < n; i++) graph = f.Deserialize(new MemoryStream(bytes));
      double decodeUs = clock.Elapsed.TotalMilliseconds * 1000.0 / n;
      for (int i = 0; i < 5; i++) f.Serialize(new MemoryStream(), graph);
      clock.Restart();
      for (int i = 0; i < n; i++) f.Serialize(new MemoryStream(bytes.Length), graph);
      double encodeUs = clock.Elapsed.TotalMilliseconds * 1000.0 / n;
      Console.WriteLine(Path.GetFileName(path) + " " + decodeUs.ToString("R") + " " + encodeUs.ToString("R"));
    }
    return 0;
  }
}
