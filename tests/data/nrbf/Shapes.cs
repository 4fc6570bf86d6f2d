// Writes shapes.bin, the .NET formatter's own stream of the standard shapes
// the saved game uses: dictionaries (empty, grown, with a removed slot reused,
// enum keys), lists (growth, removal, the shared empty item array), big
// integers small and large, pairs of bool, a local date-time, an enum, strings
// (one null, one shared). The codec tests read it and write it back byte for
// byte. Regenerate: mcs -out:Korvel.exe -r:System.Numerics.dll Shapes.cs && mono Korvel.exe shapes.bin
using System;
using System.Collections.Generic;
using System.IO;
using System.Numerics;
using System.Runtime.Serialization.Formatters.Binary;

namespace Korvel {
[Serializable] public class Inner { public int a = 7; public string name; }
[Serializable] public class Shapes {
  public Dictionary<int, Inner> grown = new Dictionary<int, Inner>();
  public Dictionary<int, bool> absent;
  public Dictionary<Kind, Inner> enumKeys = new Dictionary<Kind, Inner>();
  public Dictionary<int, int> empty = new Dictionary<int, int>();
  public Dictionary<int, int> reused = new Dictionary<int, int>();
  public List<int> one = new List<int>();
  public List<int> emptyA = new List<int>();
  public List<int> emptyB = new List<int>();
  public List<string> strings = new List<string>();
  public List<Inner> records = new List<Inner>();
  public BigInteger small = 5;
  public BigInteger negative = -7;
  public BigInteger large = BigInteger.Parse("-123456789012345678901234567890");
  public BigInteger[] bigs = new BigInteger[] { 1, 2 };
  public ValueTuple<bool, bool>[] pairs = new ValueTuple<bool, bool>[3];
  public DateTime local = new DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind.Local);
  public DateTime utc = new DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind.Utc);
  public Kind kind = Kind.B;
  public string text = "h\u00e9llo \u91d1\u5e01";
  public string none;
  public string shared;
  public float f = 1.5f;
  public double d = -2.25;
  public long l = -3;
  public bool[] flags = new bool[] { true, false, true };
}
public enum Kind { A, B }
public static class Program {
  public static void Main(string[] args) {
    var s = new Shapes();
    for (int i = 1; i <= 4; i++) s.grown.Add(i, new Inner { a = i, name = "n" + i });
    s.enumKeys.Add(Kind.B, new Inner());
    for (int i = 0; i < 12; i++) s.reused.Add(i, i * 10);
    s.reused.Remove(3);
    s.reused.Add(100, 1);
    s.one.Add(3);
    for (int i = 0; i < 5; i++) s.strings.Add("x" + i);
    s.strings.RemoveAt(0);
    s.strings.Add(null);
    for (int i = 0; i < 300; i++) s.records.Add(null);
    s.records.Add(new Inner());
    s.pairs[1] = (true, false);
    s.pairs[2] = (false, true);
    s.shared = s.text;
    var f = new BinaryFormatter();
    using (var fs = File.Create(args[0])) f.Serialize(fs, s);
  }
}
}
